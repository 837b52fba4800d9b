/*
 * Collects the rows of the string tables in one map, from which texts are translated, and fills
 * numbered places in texts. The map holds views, so the rows' texts must live as long as the
 * program.
 */
#include "host/values/Translation.h"

#include <map>

#include "values/StringTable.h"

namespace {

std::map<std::string_view, std::string_view>& Translations() {
    // Being local, the map is built on first use, whichever table's constructor runs first.
    static std::map<std::string_view, std::string_view> translations;
    return translations;
}

}  // namespace

StringTable::StringTable(std::initializer_list<std::pair<const std::string_view, std::string_view>> rows) {
    // A key that is already there keeps its earlier text.
    Translations().insert(rows);
}

VoString Translated(const VoString& key) {
    const auto found = key.IsTranslatable() ? Translations().find(key.ToUTF8()) : Translations().end();
    return found != Translations().end() ? VoString::FromUTF8(found->second) : VoString(key.Text());
}

void VoString::Translate() {
    if (translated_) return;
    text_ = Translated(*this).text_;
    translated_ = true;
}

VoString ReplaceStringParameters(const VoString& text, std::initializer_list<VoString> parameters) {
    const WideString& pattern = text.Text();
    WideString result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // `^1` takes the first parameter. A caret at the end reads the string's terminating zero,
        // which gives a negative index, so it stays as written; so does `^3` when there are two
        // parameters.
        const int index = pattern[i] == u'^' ? pattern[i + 1] - u'1' : -1;
        if (index >= 0 && index < 9 && index < std::ssize(parameters)) {
            result += std::data(parameters)[index].Text();
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return VoString(std::move(result));
}
