/*
 * Answers questions about layer colours from the swatch list of a database. The index, count and
 * name calls all go through ColorsOf, which copies the list afresh each time, so an index is good
 * only while the swatches keep their order. Names and colour values come from the swatch
 * utilities.
 */
#include "host/attributes/ISwatchList.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/database/UIDList.h"
#include "host/document/IDocument.h"
#include "host/document/ILayerColorUtils.h"
#include "host/document/ISpreadLayer.h"
#include "host/objectmodel/Utils.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// In this host, layers choose from the swatches.
class LayerColorUtils final : public CVoUnknown<ILayerColorUtils> {
public:
    using CVoUnknown::CVoUnknown;

    int32_t GetColorIndex(const UIDRef& color) const override { return ColorsOf(color.database).Location(color.uid); }
    UIDRef GetNthColor(IDataBase* database, int32_t index) const override { return ColorsOf(database).GetRef(index); }
    int32_t GetColorCount(IDataBase* database) const override { return ColorsOf(database).Length(); }
    VoString GetColorName(IDataBase* database, int32_t index) const override {
        const UIDRef color = GetNthColor(database, index);
        // An invalid UID gives an empty name without asking the swatch utilities.
        return color.uid == kInvalidUID ? VoString() : Utils<ISwatchUtils>()->GetSwatchName(color);
    }
    std::optional<RGBColor> GetColorValue(const UIDRef& color) const override {
        return Utils<ISwatchUtils>()->GetColor(color);
    }

    std::optional<RGBColor> GetLayerColor(const UIDRef& spreadLayer) const override {
        const auto layer = Query<ISpreadLayer>(spreadLayer);
        // The spread layer yields only a UID, which its own database completes to a reference. An
        // object without ISpreadLayer has no colour.
        return layer ? GetColorValue({spreadLayer.database, layer->GetColorUID()}) : std::nullopt;
    }

private:
    static UIDList ColorsOf(IDataBase* database) {
        const auto list = QueryPreferences<ISwatchList>(database);
        // Without a swatch list the result is empty, so the count is 0.
        const std::span<const UID> swatches = list ? list->GetSwatches() : std::span<const UID>();
        return UIDList(database, std::vector(swatches.begin(), swatches.end()));
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(LayerColorUtils);
