/*
 * Answers questions about style names, style groups and shortcut keys for callers that hold a
 * style's reference, a hierarchy node or a manager. The class keeps no fields of its own, so each
 * answer depends on the arguments and the model alone, and its methods need no order of calls. The
 * FVX methods belong together: encoding and decoding reverse each other, and splitting follows the
 * same escape rule.
 */
#include "host/document/IDocument.h"
#include "host/scripting/ScriptingIDs.h"
#include "host/styles/IPrivateStyleUtils.h"
#include "host/styles/IStyleGroupManager.h"
#include "objectmodel/HostImplementation.h"

namespace {

class PrivateStyleUtils final : public CVoUnknown<IPrivateStyleUtils> {
public:
    using CVoUnknown::CVoUnknown;

    VirtualKey ConvertShortcutKey(uint16_t oldCode) const override { return VirtualKey{oldCode}; }

    VoString GetStyleDisplayNameByRef(const UIDRef& style, bool nameOnly) const override {
        const auto node = Query<IStyleGroupHierarchy>(style);
        if (!node) return {};
        return nameOnly ? node->GetName(true) : node->GetFullPath(true);
    }

    InterfacePtr<IWorkspace> QueryStyleWorkspace(const UIDRef& style) const override {
        return style.database ? QueryWorkspace(style.database) : nullptr;
    }

    // The name is rebuilt from its text alone, so whether `name` was translatable does not carry
    // over.
    VoString PrepareCopyName(const VoString& name) const override { return VoString(name.Text()); }

    IStyleGroupHierarchy::HierarchyType GetHierarchyTypeOf(const UIDRef& node) const override {
        const auto hierarchy = Query<IStyleGroupHierarchy>(node);
        return hierarchy ? hierarchy->GetHierarchyType() : IStyleGroupHierarchy::HierarchyType{};
    }

    // For "Body" the candidates run "Body copy", "Body copy 2", "Body copy 3" until the parent
    // finds none of that name. With a nil parent the first candidate is returned unchecked.
    VoString GetUniqueDuplicateName(const IStyleGroupHierarchy* parent, const VoString& name) const override {
        const VoString copy = VoString(name.Text()).Append(VoString(u" copy"));
        VoString candidate = copy;
        for (int64_t number = 2; parent && parent->FindByName(candidate); ++number) {
            // Built from `copy` and not from the last candidate, or the numbers would pile up as
            // in "Body copy 2 3".
            candidate = VoString(copy.Text()).Append(VoString(u" ")).AppendNumber(number);
        }
        return candidate;
    }

    // The first failing test decides the error. Without a manager, reserved names pass.
    ErrorCode ValidateStyleName(const VoString& name, const IStyleGroupManager* manager) const override {
        if (name.Text().empty()) return kEmptyStyleNameError;
        if (name.Text().find(kStylePathSeparator) != WideString::npos) return kScriptInvalidValueError;
        return manager && manager->IsReservedStyleName(name) ? kStyleNameExistsError : kSuccess;
    }

    // A separator between path parts becomes a bare colon, while a colon within a name is escaped:
    // group G with style a:b gives G:a\:b.
    VoString EncodeStyleNameForFVX(const VoString& path) const override {
        WideString encoded;
        for (const char16_t character : path.Text()) {
            if (character == kStylePathSeparator) {
                encoded += kFVXSeparator;
                continue;
            }
            // The escape character is escaped too, so that decoding can tell a literal backslash
            // from one that guards a colon.
            if (character == kFVXSeparator || character == kFVXEscape) encoded += kFVXEscape;
            encoded += character;
        }
        return Like(path, encoded);
    }

    VoString DecodeStyleNameFromFVX(const VoString& encoded) const override {
        WideString decoded;
        const WideString& text = encoded.Text();
        for (std::size_t at = 0; at < text.size(); ++at) {
            // A lone escape at the very end has nothing to guard and is kept as a plain character.
            if (text[at] == kFVXEscape && at + 1 < text.size()) {
                decoded += text[++at];
            } else {
                decoded += text[at] == kFVXSeparator ? kStylePathSeparator : text[at];
            }
        }
        return Like(encoded, decoded);
    }

    // G:H:a\:b splits at its second colon: the group path comes back decoded, the name still
    // encoded as a\:b. Without a bare colon the group path is empty.
    void SplitFVXStylePath(const VoString& encoded, VoString& groupPath, VoString& name) const override {
        const WideString& text = encoded.Text();
        std::size_t last = WideString::npos;
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (text[at] == kFVXEscape) {
                // Steps over the guarded character, so an escaped colon never counts as a split
                // point.
                ++at;
            } else if (text[at] == kFVXSeparator) {
                last = at;
            }
        }
        if (last == WideString::npos) {
            groupPath = VoString();
            name = encoded;
            return;
        }
        groupPath = DecodeStyleNameFromFVX(Like(encoded, text.substr(0, last)));
        name = Like(encoded, text.substr(last + 1));
    }

    // Zero stands for every key that is not a digit of the numeric pad.
    int16_t ShortcutToScriptCode(VirtualKey key) const override {
        return IsPadDigit(key) ? static_cast<int16_t>(KeyValue(key)) : int16_t{0};
    }

    VirtualKey ScriptCodeToShortcut(int16_t code) const override {
        const VirtualKey key = CodeKey(code);
        return IsPadDigit(key) ? key : kVirtualNullKey;
    }

    // Compares a style's own name, not its path, and passes over groups. Where several groups hold
    // a style of that name, the first in the order of the descendants wins.
    UID FindStyleByName(const IStyleGroupManager& styles, const VoString& name) const override {
        const auto root = styles.GetRootHierarchy();
        if (!root) return kInvalidUID;
        UIDList nodes(GetDataBase(root));
        root->GetDescendents(nodes, IID_ISTYLEGROUPHIERARCHY);
        for (const UIDRef node : nodes) {
            const auto hierarchy = Query<IStyleGroupHierarchy>(node);
            if (hierarchy->GetHierarchyType() == IStyleGroupHierarchy::kHierarchyTypeStyle &&
                hierarchy->GetName(false).Text() == name.Text()) {
                return node.uid;
            }
        }
        return kInvalidUID;
    }

private:
    static constexpr char16_t kFVXSeparator = u':';
    static constexpr char16_t kFVXEscape = u'\\';

    // The range test needs the pad digits to have consecutive values. Plain characters are ruled
    // out first, since their values could fall in the same range.
    static bool IsPadDigit(VirtualKey key) {
        return !IsPlainChar(key) && KeyValue(key) >= KeyValue(kNumericPad0) && KeyValue(key) <= KeyValue(kNumericPad9);
    }

    /// The text, translatable as `model` is.
    static VoString Like(const VoString& model, WideString text) {
        VoString result(std::move(text));
        result.SetTranslatable(model.IsTranslatable());
        return result;
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(PrivateStyleUtils);
