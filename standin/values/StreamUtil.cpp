/*
 * Makes streams over files, memory and database blocks. Reading loads the whole source first, so
 * later changes to a file or block do not reach the stream; only the pointer stream is given the
 * caller's bytes without a copy made here. Writing gathers everything in memory, and the file is
 * written and committed in `Close`, which callers must therefore call. A source or target that
 * cannot be opened gives a null stream.
 */
#include "host/values/StreamUtil.h"

#include <fstream>
#include <optional>

#include "database/FileError.h"
#include "database/MemoryStream.h"
#include "database/ReplacementFile.h"
#include "host/items/StoredGraphicData.h"
#include "host/objectmodel/InterfacePtr.h"

namespace {

struct OwnedBytes {
    std::string bytes;
};

/// Reads a copy of its own, so that the stream outlives changes to what it was made from.
class OwnedReadStream final : private OwnedBytes, public ReadStream {
public:
    // `OwnedBytes` must stay the first base: bases are built in the order they are declared, and
    // `ReadStream` needs the string to exist already.
    explicit OwnedReadStream(std::string bytes) : OwnedBytes{std::move(bytes)}, ReadStream(OwnedBytes::bytes) {}
};

/// Gathers what is written, and puts it in place of the file when it is closed.
class FileWriteStream final : private OwnedBytes, public WriteStream {
public:
    explicit FileWriteStream(const std::string& path) : WriteStream(OwnedBytes::bytes), replacement_(path) {}

    void Close() override {
        // A second `Close` ends here too, since the first resets `replacement_`, and marks the
        // stream as failed.
        if (!replacement_ || HasFailed()) return Fail();
        try {
            std::ofstream file(replacement_->Path(), std::ios::binary | std::ios::trunc);
            file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            // Closing comes before the test because buffered bytes may reach the disk only now,
            // and a full disk would show no earlier. The throw then skips `Commit`.
            file.close();
            if (!file) throw FileError(FileError::Reason::kUnwritable, "");
            replacement_->Commit();
        } catch (const FileError&) {
            Fail();
        }
        replacement_.reset();
    }

private:
    std::optional<ReplacementFile> replacement_;
};

}  // namespace

std::shared_ptr<IVoStream> StreamUtil::CreateFileStreamWrite(const FvFile& file, int32_t, uint32_t, uint32_t) {
    if (file.GetTString().empty()) return nullptr;
    try {
        return std::make_shared<FileWriteStream>(file.GetTString());
    } catch (const FileError&) {
        return nullptr;
    }
}

std::shared_ptr<IVoStream> StreamUtil::CreateFileStreamRead(const FvFile& file, int32_t, uint32_t, uint32_t) {
    std::error_code error;
    // The overload with an error code reports trouble as false instead of throwing, and
    // directories are turned away as well.
    if (file.GetTString().empty() || !std::filesystem::is_regular_file(file.GetTString(), error)) return nullptr;
    std::ifstream in(file.GetTString(), std::ios::binary);
    if (!in) return nullptr;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end of the file is normal; `bad` singles out a read that broke off, whose
    // partial bytes must not pass for the file.
    if (in.bad()) return nullptr;
    return CreateOwnedStreamRead(std::move(bytes));
}

std::shared_ptr<IVoStream> StreamUtil::CreatePointerStreamRead(std::string_view bytes) {
    return std::make_shared<ReadStream>(bytes);
}

std::shared_ptr<IVoStream> StreamUtil::CreateOwnedStreamRead(std::string bytes) {
    return std::make_shared<OwnedReadStream>(std::move(bytes));
}

std::shared_ptr<IVoStream> StreamUtil::CreateDBStreamRead(IDataBase* database, UID uid) {
    const auto block = database && uid ? Query<IDataBlock>(database, uid) : nullptr;
    if (!block) return nullptr;
    const std::vector<uint8_t>& bytes = block->Get();
    return CreateOwnedStreamRead(std::string(bytes.begin(), bytes.end()));
}
