/*
 * Keeps the ordered lists of spreads, master spreads and layers. A shared base holds the UIDs,
 * appends to them and streams them, while the derived lists add access by position. The layer list
 * also searches by name and moves entries, and in both it leaves the layers below kFirstUserLayer
 * alone.
 */
#include "host/document/IDocumentLayer.h"
#include "host/document/ILayerList.h"
#include "host/document/ISpreadList.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

/// A short list of objects that the document owns.
template <class I>
class OwnedList : public CVoUnknown<I> {
public:
    using CVoUnknown<I>::CVoUnknown;

    void Append(UID object) override {
        this->PreDirty();
        list_.Append(object);
    }

    void ReadWrite(IVoStream& stream) {
        stream.XferList(list_.UIDs(), sizeof(UID), [&](UID& object) { stream.XferObject(object); });
    }

protected:
    // Bound to the object's own database, so that GetRef can turn an entry into a full reference.
    UIDList list_{GetDataBase(this)};
};

template <class I>
class SpreadListOf final : public OwnedList<I> {
public:
    using OwnedList<I>::OwnedList;

    UIDList GetSpreads() const override { return this->list_; }
    int32_t GetSpreadCount() const override { return this->list_.Length(); }
    UID GetNthSpreadUID(int32_t index) const override { return this->list_[index]; }
    int32_t GetSpreadIndex(UID spread) const override { return this->list_.Location(spread); }
};

using SpreadList = SpreadListOf<ISpreadList>;
using MasterSpreadList = SpreadListOf<IMasterSpreadList>;

class LayerList final : public OwnedList<ILayerList> {
public:
    using OwnedList::OwnedList;

    UIDList GetLayers() const override { return list_; }
    int32_t GetCount() const override { return list_.Length(); }
    UID GetLayerUID(int32_t index) const override { return list_[index]; }
    int32_t GetLayerIndex(UID layer) const override { return list_.Location(layer); }

    UID FindByName(const VoString& name) const override {
        // The layer that holds the pages comes before the user's layers, so its name is not found
        // here and does not block a user's layer of the same name.
        for (int32_t index = kFirstUserLayer; index < list_.Length(); ++index) {
            const auto layer = Query<IDocumentLayer>(list_.GetRef(index));
            if (layer && layer->GetName() == name) return list_[index];
        }
        return kInvalidUID;
    }

    // The index is the place the layer has afterwards, counted with the layer already taken out.
    // In a list P, A, B, C, moving A to 3 first leaves P, B, C and then gives P, B, C, A.
    void Move(UID layer, int32_t index) override {
        const int32_t from = list_.Location(layer);
        const bool amongUserLayers = std::min(from, index) >= kFirstUserLayer && index < list_.Length();
        // A move to the layer's present place returns before PreDirty, so it does not touch the
        // list.
        if (!Verify(amongUserLayers, "A layer can only move among the user's layers") || from == index) return;
        PreDirty();
        std::vector<UID>& layers = list_.UIDs();
        layers.erase(layers.begin() + from);
        layers.insert(layers.begin() + index, layer);
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(SpreadList);
DEFINE_HOST_IMPLEMENTATION(MasterSpreadList);
DEFINE_HOST_IMPLEMENTATION(LayerList);
