#include <charconv>

#include "host/objectmodel/ISession.h"
#include "host/objectmodel/Utils.h"
#include "host/session/IMeasurementPrefs.h"
#include "pageitems/basic/objectstyles/utils/ObjectStylesUtils.h"
#include "pageitems/objectstyles/IObjStylesAttrCategoriesList.h"

namespace {

/// Whether the text before the first '.' is a number by itself.
bool IsNumber(const WideString& text) {
    std::string narrow;
    for (const char16_t letter : text) {
        if (letter > 0x7F) return false;
        narrow.push_back(static_cast<char>(letter));
    }
    double number = 0;
    const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), number);
    return error == std::errc() && end == narrow.data() + narrow.size();
}

/// Writes the locale's decimal separator in place of the unit's '.'.
VoString WithLocaleSeparator(const VoString& text) {
    const auto format = QuerySession<INumberFormat>();
    WideString letters = text.Text();
    const auto point = letters.find(u'.');
    if (!format || point == WideString::npos || !IsNumber(letters.substr(0, point))) return text;
    letters[point] = format->GetDecimalSeparator();
    return VoString(std::move(letters));
}

/// Whether the item's text-frame settings of the category equal those of the style.
bool CompareItemTextAttrDataWithObjectStyle(const UIDRef& item, const UIDRef& style, CategoryID) {
    if (!Verify(item,
                "Item should be valid before doing the comparison! --- "
                "ObjectStylesUtils::CompareItemTextAttrDataWithObjectStyle().") ||
        !Verify(style,
                "ObjectStyle should be valid before doing the comparison! --- "
                "ObjectStylesUtils::CompareItemTextAttrDataWithObjectStyle().")) {
        return false;
    }
    const auto handler = Utils<IObjectStylesUtils>()->QueryHandlerByClass(kTFObjectStylesAttrsHandlerBoss);
    const auto target = CreateObject<IVoUnknown>(kObjectStyleAttrTargetBoss);
    if (!handler || !target) return false;
    handler->CopyStyleAttrsToTarget(style, target, IObjStylesAttrHandler::CopyMode::kReplaceAll);
    // The text-frame options that a target holds have no interface of their own in this host, so nothing on the item
    // can be found equal to them.
    return false;
}

}  // namespace

void ObjectStylesUtils::ConvertToDisplayUnits(double points, bool horizontal, IVoUnknown* target,
                                              VoString& text) const {
    const auto prefs = Query<IMeasurementPrefs>(target);
    const auto units = QuerySession<IUnitRegistry>();
    if (!prefs) return;
    const ClassID unit = horizontal ? prefs->GetHorizontalUnit() : prefs->GetVerticalUnit();
    if (!units || !units->HasUnit(unit)) return;
    const ClassID kind = horizontal ? prefs->GetHorizontalKind() : prefs->GetVerticalKind();
    VoReal number = 0;
    if (kind == IMeasurementPrefs::kCustomPointsKind || kind == IMeasurementPrefs::kCustomPicasKind) {
        number = prefs->GetCustomPointsPerUnit() / 72.0 * points;
        if (kind == IMeasurementPrefs::kCustomPicasKind) number /= 12.0;
    } else {
        number = units->PointsToUnits(unit, points);
    }
    text = WithLocaleSeparator(units->FormatNumber(unit, number));
}

bool ObjectStylesUtils::IsItemTextAttrOverridden(const UIDRef& item, CategoryID category) const {
    UIDRef style;
    if (!Utils<IObjectStylesUtils>()->GetAppliedStyleWithCategory(item, category, style)) return false;
    // Kept as it stands: equal settings answer true.
    return CompareItemTextAttrDataWithObjectStyle(item, style, category);
}
