/*
 * Holds colour swatches: the colour of each, the ordered list of them in a database's preferences,
 * and the utilities that create, look up and name them. The list gives its first two places a
 * meaning, None and then black, so whoever fills it must add those two first and in that order.
 * `CreateColorSwatch` makes the object, sets its colour and only then lists it, while a substitute
 * made for rendering has a colour but is never listed.
 */
#include <algorithm>
#include <vector>

#include "attributes/PrivateIDs.h"
#include "database/DataBase.h"
#include "host/attributes/ISwatchList.h"
#include "host/attributes/ISwatchUtils.h"
#include "host/attributes/SwatchReferences.h"
#include "host/commands/CmdUtils.h"
#include "host/document/IDocument.h"
#include "host/values/IVoStream.h"
#include "objectmodel/HostImplementation.h"

namespace {

using IColorData = IValueData<RGBColor, IID_ICOLORDATA>;

// Both ends count as inside, and a component that is not a number fails the comparisons and so the
// whole colour.
bool IsInGamut(const RGBColor& color) {
    const auto isFraction = [](VoReal component) { return component >= 0 && component <= 1; };
    return isFraction(color.red) && isFraction(color.green) && isFraction(color.blue);
}

class ColorData final : public CValueData<IColorData> {
public:
    using CValueData::CValueData;

    // Takes the colour unchecked; `CreateColorSwatch` tests the range before it calls this, and
    // `ReadWrite` tests it again.
    void Set(RGBColor color) override { Store(value_, color); }

    void ReadWrite(IVoStream& stream) {
        // The order red, green, blue is the stored format, for reading and writing alike.
        for (VoReal* component : {&value_.red, &value_.green, &value_.blue}) stream.XferReal(*component);
        if (!IsInGamut(value_)) stream.Fail();
    }
};

/// A tint stays with the item that has it, so one substitute serves them all.
class ColorRenderingData final : public CVoUnknown<ISwatchRenderingData> {
public:
    using CVoUnknown::CVoUnknown;

    UID GetSubstitute(VoReal) override {
        IDataBase* database = GetDataBase(this);
        // The stored UID is tested against the database instead of for being set, so a substitute
        // that no longer exists is made anew.
        if (!database->IsValidUID(substitute_)) {
            substitute_ = database->NewUID(kColorSwatchBoss);
            // The colour is copied once, when the substitute is made; later calls return the same
            // UID without comparing colours.
            Query<IColorData>(database, substitute_)->Set(Sibling<IColorData>()->Get());
        }
        return substitute_;
    }

private:
    UID substitute_;  ///< Dead again once its making is undone.
};

class SwatchList final : public CVoUnknown<ISwatchList> {
public:
    using CVoUnknown::CVoUnknown;

    std::span<const UID> GetSwatches() const override { return swatches_; }
    // None and black are known by position alone, so the order of `Add` calls decides which
    // swatches they are.
    UID GetNoneSwatchUID() const override { return At(0); }
    UID GetBlackSwatchUID() const override { return At(1); }

    void Add(UID swatch) override {
        PreDirty();
        DataBase::NoteSettingsEdit();
        swatches_.push_back(swatch);
    }

    bool Remove(UID swatch) override {
        const auto listed = std::ranges::find(swatches_, swatch);
        // The first two places are protected: erasing one would shift the list and turn its
        // neighbour into None or black. Erasing a later swatch leaves both where they are.
        if (listed == swatches_.end() || swatch == GetNoneSwatchUID() || swatch == GetBlackSwatchUID()) return false;
        PreDirty();
        DataBase::NoteSettingsEdit();
        swatches_.erase(listed);
        return true;
    }

    void ReadWrite(IVoStream& stream) {
        if (stream.IsReading()) DataBase::NoteSettingsEdit();
        stream.XferList(swatches_, sizeof(UID), [&](UID& swatch) { stream.XferObject(swatch); });
    }

private:
    // A list that is too short answers `kInvalidUID`, so a list holding just None has no black
    // yet.
    UID At(std::size_t index) const { return index < swatches_.size() ? swatches_[index] : kInvalidUID; }

    std::vector<UID> swatches_;
};

class SwatchUtils final : public CVoUnknown<ISwatchUtils> {
public:
    using CVoUnknown::CVoUnknown;

    UID GetNoneSwatchUID(IDataBase* database) const override {
        const auto swatches = QueryPreferences<ISwatchList>(database);
        return swatches ? swatches->GetNoneSwatchUID() : kInvalidUID;
    }

    UID GetBlackSwatchUID(IDataBase* database) const override {
        const auto swatches = QueryPreferences<ISwatchList>(database);
        return swatches ? swatches->GetBlackSwatchUID() : kInvalidUID;
    }

    UID CreateColorSwatch(IDataBase* database, const RGBColor& color) const override {
        CmdUtils::SequenceContext sequence("New Swatch");
        const auto swatches = QueryPreferences<ISwatchList>(database);
        // Tested before anything is made, so a failure leaves neither an unlisted object nor a
        // changed list.
        if (!swatches || !IsInGamut(color)) {
            sequence.End(kFailure);
            return kInvalidUID;
        }
        const UID swatch = database->NewUID(kColorSwatchBoss);
        Query<IColorData>(database, swatch)->Set(color);
        swatches->Add(swatch);
        return swatch;
    }

    std::optional<RGBColor> GetColor(const UIDRef& swatch) const override {
        const auto color = Query<IColorData>(swatch);
        return color ? std::optional(color->Get()) : std::nullopt;
    }

    /// Swatches here have no names of their own: a colour is called by its components from 0 to 255.
    VoString GetSwatchName(const UIDRef& swatch) const override {
        // Without a list the None swatch is `kInvalidUID` as well, and the first test keeps an
        // invalid UID from being called "None".
        if (swatch.uid != kInvalidUID && swatch.uid == GetNoneSwatchUID(swatch.database))
            return VoString::FromUTF8("None");
        const auto color = GetColor(swatch);
        if (!color) return {};
        // Rounded to the nearest whole number, halves upwards: the colour (1, 0.5, 0) gives 255,
        // 127.5 and 0, and is named "R=255 G=128 B=0".
        const auto component = [](VoReal value) { return std::to_string(static_cast<int>(std::lround(value * 255))); };
        return VoString::FromUTF8("R=" + component(color->red) + " G=" + component(color->green) +
                                  " B=" + component(color->blue));
    }
};

}  // namespace

DEFINE_HOST_IMPLEMENTATION(ColorData);
DEFINE_HOST_IMPLEMENTATION(ColorRenderingData);
DEFINE_HOST_IMPLEMENTATION(SwatchList);
DEFINE_HOST_IMPLEMENTATION(SwatchUtils);
