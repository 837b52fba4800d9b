/*
 * Tells the host which stored page item data changed between formats and rewrites or drops it. A
 * table holds one row per conversion, and the host's step number is an index into it. The host can
 * count the steps, ask for the formats of each, ask whether some data is affected, and then have
 * it converted from one stream to another.
 */
#include "host/conversion/CConversionProvider.h"
#include "host/items/ItemIDs.h"
#include "host/objectmodel/ClassInfo.h"
#include "libs/publiclib/plugins/Registration.h"
#include "pageitems/PluginIDs.h"
#include "pageitems/basic/conversion/ObjectStyleInfoConversion.h"
#include "pageitems/basic/objectstyles/conversion/TextFrameOptionsConversion.h"
#include "pageitems/hierarchy/BoundsListFormat.h"

namespace {

using enum ConversionStatus;

// An empty stream has no list to convert and yields empty output.
void ConvertBoundsList(IVoStream& in, IVoStream& out) {
    if (in.GetRemainingLength() > 0) ConvertPageItemBoundsListStream(in, out);
}

struct Conversion {
    FormatVersion from;
    FormatVersion to;
    ImplementationID implementation;
    void (*rewrite)(IVoStream& in, IVoStream& out);  ///< Nil where the data is dropped.
};

// The position of a row is its step number, not its place in time: the last row is for the oldest
// format. Valid steps are 0 to 5; FindConversion gives null for -1 or 6.
constexpr Conversion kConversions[]{
    {{6, 34}, {7, 1}, kPageItemScriptImpl, nullptr},
    {{7, 9}, {7, 10}, kPageItemBoundsListImpl, ConvertBoundsList},
    {{7, 12}, {8, 1}, kPageItemBoundsListImpl, ConvertBoundsList},
    {{9, 4}, {9, 5}, kPageItemBoundsListImpl, ConvertBoundsList},
    {{11, 4}, {12, 1}, kObjectStyleInfoImpl, ConvertObjectStyleInfoShortcut},
    {{6, 26}, {6, 27}, kObjStylesTextFrameOptDataImpl, PadTextFrameOptionsStream},
};

const Conversion* FindConversion(int32_t step) {
    return step >= 0 && step < std::ssize(kConversions) ? &kConversions[step] : nullptr;
}

// A plain page item loses its data without a lookup. Another class does so only if its information
// is found, it is not based directly on the spline item, and it has the script implementation
// under IID_IVOUNKNOWN.
bool LosesScriptData(ClassID owner) {
    if (owner == kPageItemBoss) return true;
    const auto info = FindClassInfo(owner);
    return Verify(info, "clsInfo") && info->base != kSplineItemBoss &&
           info->GetInterfaceOf(kPageItemScriptImpl) == IID_IVOUNKNOWN;
}

class PageItemConversionProvider final : public CConversionProvider {
public:
    explicit PageItemConversionProvider(IVoUnknown* boss) : CConversionProvider(boss, kPageItemsPluginID) {}

    int32_t CountConversions() const override { return std::ssize(kConversions); }

    std::optional<ConversionStep> GetNthConversion(int32_t step) const override {
        const Conversion* conversion = FindConversion(step);
        if (!Verify(conversion, "PageItemConversionProvider::GetNthConversion passed unexpected index value")) {
            return std::nullopt;
        }
        return Step(conversion->from, conversion->to);
    }

    ConversionStatus ShouldConvertImplementation(ImplementationID implementation, ClassID owner,
                                                 int32_t step) const override {
        const Conversion* conversion = FindConversion(step);
        Verify(conversion, "PageItemConversionProvider::ShouldConvertImplementation passed unexpected index value");
        if (!conversion || implementation != conversion->implementation) return kNothingToConvert;
        // A row with a rewrite function applies to every owner; the owner matters only where data
        // is dropped.
        if (conversion->rewrite) return kMustConvert;
        return LosesScriptData(owner) ? kMustRemove : kNothingToConvert;
    }

    ImplementationID ConvertImplementation(ImplementationID implementation, ClassID, int32_t step, IVoStream& in,
                                           IVoStream& out) const override {
        const Conversion* conversion = FindConversion(step);
        if (!conversion) return implementation;
        // The empty ID stands for removal. Nothing is written to the output, and the owner is not
        // tested again here, as ShouldConvertImplementation has done that.
        if (!conversion->rewrite) return {};
        // An implementation other than the row's keeps its ID, and its stream is not touched.
        if (implementation == conversion->implementation) conversion->rewrite(in, out);
        return implementation;
    }
};

}  // namespace

DEFINE_IMPLEMENTATION(PageItemConversionProvider, kPageItemConversionProviderImpl);
