#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/commands/CommandData.h"
#include "host/metadata/MetadataIDs.h"

class IVoStream;

/// On a `kMetadataBoss`: an XMP packet.
class IMetadataAccess : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IMETADATAACCESS;
    static constexpr int32_t kToTheEnd = -1;

    /// Replaces the packet with that many bytes of the stream, which sets all three flags.
    virtual void LoadFromStream(IVoStream& stream, int32_t length) = 0;
    virtual const std::string& GetPacket() const = 0;

    /// What remains to be done for a changed packet.
    enum class Flag : int32_t { kNeedsTimeStamp = 1, kNeedsNewInstanceID = 2, kNeedsExport = 4 };
    virtual bool GetFlag(Flag flag) const = 0;
    virtual void SetFlag(Flag flag, bool isSet) = 0;

    // The packet's properties, as a table. A namespace is known by its URI, and registered under a prefix.

    /// What kind of value a property holds: bits that may be combined.
    enum PropertyKind : uint32_t {
        kSimple = 0,
        kStructure = 0x100,
        kArray = 0x200,
        kLanguageAlternatives = 0x1000,  ///< With `kArray`: one text for each language.
    };

    /// The URI registered under the prefix, or none.
    virtual std::optional<VoString> GetNamespaceURI(const VoString& prefix) const = 0;
    virtual bool DoesPropertyExist(const VoString& nameSpace, const VoString& property) const = 0;
    /// False, and nothing written, when the property does not exist. An array or structure gives an empty value.
    virtual bool GetProperty(const VoString& nameSpace, const VoString& property, VoString& value,
                             uint32_t& kind) const = 0;
    /// The text of the specific language, else of the generic one, else the first; `language` names the one found.
    /// False, and nothing written, when the property holds no language alternatives.
    virtual bool GetLocalizedText(const VoString& nameSpace, const VoString& property, const VoString& genericLanguage,
                                  const VoString& specificLanguage, VoString& language, VoString& value) const = 0;

    virtual void RegisterNamespace(const VoString& prefix, const VoString& nameSpace) = 0;
    virtual void SetProperty(const VoString& nameSpace, const VoString& property, const VoString& value,
                             uint32_t kind) = 0;
    /// Makes the property language alternatives, if it is not, and sets the text of one language.
    virtual void SetLocalizedText(const VoString& nameSpace, const VoString& property, const VoString& language,
                                  const VoString& value) = 0;
};

/// On a `kXMLElementBoss`: the attributes of an element of the XML structure.
class IXMLElementAttributes : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IXMLELEMENTATTRIBUTES;

    virtual bool HasAttribute(const VoString& name) const = 0;
    /// Empty when the element has no such attribute.
    virtual VoString GetAttributeValue(const VoString& name) const = 0;
    virtual void SetAttributeValue(const VoString& name, const VoString& value) = 0;
};

/// On a page item: set when its alternative text could not be generated, which drops a custom alternative text.
using IAltTextGenerationError = IValueData<bool, IID_IALTTEXTGENERATIONERROR>;

/// On a page item: a flag that the selection's export options gather as their extra flag.
using IExportOptionsExtraFlag = IValueData<bool, IID_IEXPORTOPTIONSEXTRAFLAG>;

/// On a placed graphic: the metadata object that it owns, or none.
using IMetadataReference = IValueData<UID, IID_IMETADATAREFERENCE>;

/// On a command: a serialized packet.
using IMetadataBuffer = IValueData<std::string, IID_IMETADATABUFFER>;
