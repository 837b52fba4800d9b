#pragma once

#include "host/database/UIDRef.h"

/// Keeps the XML element of a frame's content in the structure while that content is replaced. When the scope ends and
/// the content is gone, its element passes to a successor that has none. Belongs inside a command.
class [[nodiscard]] PreserveXMLElement {
public:
    /// Whether the emptied frame holds the element, when `SetFrame` names nobody else.
    enum class Placeholder : int32_t { kNone = 0, kFrame = 1 };

    PreserveXMLElement(const IVoUnknown* frame, Placeholder placeholder);
    PreserveXMLElement(const PreserveXMLElement&) = delete;
    ~PreserveXMLElement();

    /// Names the successor: the frame's new story.
    void SetFrame(const UIDRef& successor) { successor_ = successor; }

private:
    UIDRef holder_;
    UIDRef element_;
    UIDRef successor_;
};
