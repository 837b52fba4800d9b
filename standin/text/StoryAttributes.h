/*
 * Holds a story's applied text attributes in an array with one optional number per slot, and
 * declares the IDs and the data type of the commands that set and clear them.
 */
#pragma once

#include <array>
#include <optional>

#include "host/commands/CommandData.h"
#include "host/selection/ITextAttributeSuite.h"
#include "objectmodel/BossTable.h"

class IVoStream;

inline constexpr VoIID IID_ISTORYATTRIBUTES{HashName("IStoryAttributes")};
inline constexpr VoIID IID_ITEXTATTRIBUTECMDDATA{HashName("ITextAttributeCmdData")};

inline constexpr ClassID kApplyTextAttributeCmdBoss = "ApplyTextAttributeCmd"_class;
inline constexpr ClassID kClearTextAttributesCmdBoss = "ClearTextAttributesCmd"_class;

using ITextAttributeCmdData = IValueData<std::pair<TextAttribute, VoReal>, IID_ITEXTATTRIBUTECMDDATA>;

/// On a story: the attributes that were applied to it. Each holds for all of its text.
class StoryAttributes final : public CVoUnknown<IVoUnknown> {
public:
    static constexpr VoIID kIID = IID_ISTORYATTRIBUTES;
    using CVoUnknown::CVoUnknown;

    // An applied value of 0 is still a value, so a story with tracking set to 0 is not empty.
    bool IsEmpty() const { return values_ == Values(); }
    // An attribute beyond the array makes at() throw std::out_of_range.
    std::optional<VoReal> Get(TextAttribute attribute) const { return values_.at(std::size_t(attribute)); }

    void Set(TextAttribute attribute, VoReal value) { Store(values_.at(std::size_t(attribute)), value); }
    void Clear() { Store(values_, {}); }

    void ReadWrite(IVoStream& stream);

private:
    using Values = std::array<std::optional<VoReal>, std::size_t(TextAttribute::kTracking) + 1>;

    // The size follows from kTracking, so that has to stay the highest TextAttribute for each one
    // to have a slot.
    Values values_;
};
