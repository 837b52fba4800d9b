/*
 * Turns one implementation's data into bytes and back through the same hook, with the stream
 * deciding the direction.
 */
#include "database/StoredData.h"

#include "database/MemoryStream.h"

std::string StoredPart::Write() const {
    std::string bytes;
    WriteStream stream(bytes);
    Transfer(stream);
    return bytes;
}

bool StoredPart::Read(std::string_view bytes) const {
    ReadStream stream(bytes);
    return Read(stream);
}

bool StoredPart::Read(IVoStream& stream) const {
    Transfer(stream);
    // If the hook takes 8 bytes, 7 fail the stream and 9 leave one over.
    return !stream.HasFailed() && stream.GetRemainingLength() == 0;
}
