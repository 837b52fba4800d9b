/*
 * Carries an XML element over from a frame's content to a successor when the content is replaced.
 * The constructor notes the holder and its element, and the destructor acts on them once the work
 * between is done.
 */
#include "host/metadata/PreserveXMLElement.h"

#include "host/items/IHierarchy.h"
#include "host/metadata/IXMLReferenceData.h"
#include "host/text/ITextFrameAutoSizeData.h"

namespace {

/// Text is tagged by its story.
UIDRef TaggedPartOf(const UIDRef& frame) {
    const UIDRef content = GetChildren(frame).First();
    const auto text = Query<ITextFrameAutoSizeData>(content);
    return text ? UIDRef{frame.database, text->GetStoryUID()} : content;
}

}  // namespace

PreserveXMLElement::PreserveXMLElement(const IVoUnknown* frame, Placeholder placeholder)
    : holder_(TaggedPartOf(GetUIDRef(frame))) {
    if (const auto reference = Query<IXMLReferenceData>(holder_)) element_ = reference->GetReferencedObject();
    if (placeholder == Placeholder::kFrame) successor_ = GetUIDRef(frame);
}

PreserveXMLElement::~PreserveXMLElement() {
    // If the holder survived, it still has its element, and nothing is to be moved.
    if (!element_ || holder_.Exists()) return;
    const auto reference = Query<IXMLReferenceData>(successor_);
    // An element that the successor already has is not overwritten.
    if (reference && !reference->GetReferencedObject()) reference->SetReferencedObject(element_);
}
