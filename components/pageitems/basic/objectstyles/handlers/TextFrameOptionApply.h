#pragma once

#include "host/database/UIDList.h"
#include "host/objectmodel/InterfacePtr.h"
#include "pageitems/basic/objectstyles/handlers/TextFrameOptionFields.h"

namespace tfo {

/// Where the text-frame options of a style are applied, field by field. The destination keeps a field that it no
/// longer holds as the previously applied (old) style gave it.
class ApplyToTarget {
public:
    virtual ~ApplyToTarget() = default;

    // One IsEqual and one Set for each field, which the field's number selects, in place of a pair of operations
    // named after each field.

    /// Whether the destination still holds `old`'s value of the field, so that the new value may be written.
    virtual bool IsEqual(Field field, const ITextFrameOptionsData& old) = 0;
    /// Writes `source`'s value of the field. `forced` says whether its group is forced; only the insets heed it.
    virtual void Set(Field field, const ITextFrameOptionsData& source, bool forced) = 0;
};

/// Writes into the text-frame options of a style or an attribute target, through their Update operations.
class ApplyToStyleTarget final : public ApplyToTarget {
public:
    /// The caller keeps `destination` alive for the walk.
    explicit ApplyToStyleTarget(ITextFrameOptionsData& destination) : destination_(destination) {}

    bool IsEqual(Field field, const ITextFrameOptionsData& old) override;
    void Set(Field field, const ITextFrameOptionsData& source, bool forced) override;

private:
    ITextFrameOptionsData& destination_;
};

/// Writes into one text frame through the host's text-frame utilities and commands, each an undoable step.
class ApplyToUIDList final : public ApplyToTarget {
public:
    /// `frame` carries the applied style and `textItem` is its text content; `old` holds the old style's values, and
    /// is nil when the frame had no style.
    ApplyToUIDList(const UIDRef& frame, const UIDRef& textItem, const ITextFrameOptionsData* old);

    /// The old style's values with the frame's own added in, so that a mixed field is one the frame changed. The
    /// caller fills it before the walk.
    ITextFrameOptionsData& ItemData() { return *itemData_; }

    bool IsEqual(Field field, const ITextFrameOptionsData& old) override;
    void Set(Field field, const ITextFrameOptionsData& source, bool forced) override;

private:
    /// The column command for the fixed-width or the flexible-width switch, on the frames that it changes.
    void SetColumnSwitch(Field field, const ITextFrameOptionsData& source) const;
    void SetInsets(const ITextFrameOptionsData& source, bool forced) const;

    const ITextFrameOptionsData* old_;
    InterfacePtr<ITextFrameOptionsData> itemData_;
    UIDList frames_;
    UIDList textItems_;
    bool columnRulesWritten_ = false;  ///< Every rule field writes all ten rule values: once is enough.
};

/// Applies the text-frame options of `source` (a style or an attribute target) to `target`, group by group: a
/// forced group, and every group when there is no `old`, writes every field; another group writes nothing unless the
/// source enables its category, and then each field only where the target still holds `old`'s value. Sets
/// `autoSizeWritten` when an auto-size value is written.
void ApplyTextFrameOptionGroups(const IVoUnknown* source, const ITextFrameOptionsData* old, ApplyToTarget& target,
                                const GroupFlags& force, bool& autoSizeWritten);

}  // namespace tfo
