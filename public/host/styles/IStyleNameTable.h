#pragma once

#include "host/objectmodel/IVoUnknown.h"
#include "host/styles/StyleIDs.h"
#include "host/values/VoString.h"

/// On a workspace: the flat list of one kind of its styles, as documents kept them before style groups.
class IStyleNameTable : public IVoUnknown {
public:
    static constexpr VoIID kIID = IID_IOBJECTSTYLENAMETABLE;

    /// `kInvalidUID` when no listed style has that name.
    virtual UID FindByName(const VoString& name) const = 0;
    virtual int32_t GetNumStyles() const = 0;
    /// At the end, unless it is listed.
    virtual void AddStyle(UID style) = 0;
    /// Before the style at `position`; -1 appends.
    virtual void InsertStyle(UID style, int32_t position) = 0;
    virtual void RemoveStyle(UID style) = 0;
    /// `kInvalidUID` outside the list.
    virtual UID GetNthStyle(int32_t n) const = 0;
    /// -1 for a style that is not listed.
    virtual int32_t GetStyleIndex(UID style) const = 0;
    /// The default style of graphic frames.
    virtual UID GetDefaultStyleUID() const = 0;
    virtual void SetDefaultStyleUID(UID style) = 0;
    /// The root style, "[None]", which is made when it is missing.
    virtual UID GetRootStyleUID() = 0;
    /// Whether `style` inherits from `ancestor`, directly or through other styles.
    virtual bool IsBasedOn(UID style, UID ancestor) const = 0;
    /// Orders the list by name.
    virtual void ReSort() = 0;
    virtual void SetDefaultTextFrameStyleUID(UID style) = 0;
    virtual UID GetDefaultTextFrameStyleUID() const = 0;
    virtual void SetDefaultGridStyleUID(UID style) = 0;
    virtual UID GetDefaultGridStyleUID() const = 0;
    virtual void SetRootStyleUID(UID style) = 0;
    /// Empty, and `kInvalidUID`, for a UID that is no style.
    virtual VoString GetStyleName(UID style) const = 0;
    virtual UID GetBasedOnStyleUID(UID style) const = 0;
    virtual bool IsReservedStyleName(const VoString& name) const = 0;
    /// Whether the style is called `name`; a translated name matches the translated style name.
    virtual bool DoesStyleNameMatch(const VoString& name, UID style) const = 0;
};
