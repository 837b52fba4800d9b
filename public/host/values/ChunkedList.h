#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ranges>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

/// A list in which inserting and erasing are cheap at any index: they move the elements of one short chunk, and an
/// integer for each later chunk. With `kFindable` it holds distinct values, and finds their indexes as cheaply.
///
/// No index is tested.
template <class T, bool kFindable = false>
class ChunkedList {
public:
    int32_t Size() const { return size_; }
    bool IsEmpty() const { return size_ == 0; }
    bool HasIndex(int32_t index) const { return index >= 0 && index < size_; }

    T& operator[](int32_t index) { return At(index); }
    const T& operator[](int32_t index) const { return At(index); }

    /// All, in order.
    auto Elements() const { return chunks_ | std::views::transform(&Chunk::elements) | std::views::join; }

    /// -1 for a value that is not listed.
    int32_t IndexOf(const T& value) const requires kFindable {
        const auto home = homes_.find(value);
        if (home == homes_.end()) return -1;
        const Chunk& chunk = *home->second;
        const auto offset = std::ranges::find(chunk.elements, value) - chunk.elements.begin();
        return starts_[chunk.number] + static_cast<int32_t>(offset);
    }

    void Append(const T& value) { Insert(size_, value); }

    void Insert(int32_t index, const T& value) {
        if (chunks_.empty()) InsertChunk(0, 0);
        Chunk& chunk = ChunkAt(index);
        chunk.elements.insert(chunk.elements.begin() + (index - starts_[chunk.number]), value);
        if constexpr (kFindable) homes_[value] = &chunk;
        Resized(chunk, 1);
        if (chunk.elements.size() == kMaxChunkSize) Split(chunk);
    }

    /// Answers what was erased.
    T Erase(int32_t index) {
        Chunk& chunk = ChunkAt(index);
        const auto at = chunk.elements.begin() + (index - starts_[chunk.number]);
        T value = std::move(*at);
        chunk.elements.erase(at);
        if constexpr (kFindable) homes_.erase(value);
        Resized(chunk, -1);
        if (chunk.elements.empty()) EraseChunk(chunk.number);
        return value;
    }

    void Clear() { *this = {}; }

private:
    static constexpr std::size_t kMaxChunkSize = 256;

    struct Chunk {
        std::vector<T> elements;
        std::size_t number = 0;
    };

    /// The last chunk for the index past the end.
    Chunk& ChunkAt(int32_t index) const {
        return *chunks_[std::ranges::upper_bound(starts_, index) - starts_.begin() - 1];
    }

    T& At(int32_t index) const {
        Chunk& chunk = ChunkAt(index);
        return chunk.elements[index - starts_[chunk.number]];
    }

    void Resized(const Chunk& chunk, int32_t change) {
        size_ += change;
        int32_t* const end = starts_.data() + starts_.size();
        for (int32_t* start = starts_.data() + chunk.number + 1; start != end; ++start) *start += change;
    }

    void Split(Chunk& full) {
        constexpr int32_t kKept = kMaxChunkSize / 2;
        Chunk& next = InsertChunk(full.number + 1, starts_[full.number] + kKept);
        next.elements.assign(full.elements.begin() + kKept, full.elements.end());
        full.elements.resize(kKept);
        if constexpr (kFindable) {
            for (const T& moved : next.elements) homes_[moved] = &next;
        }
    }

    Chunk& InsertChunk(std::size_t number, int32_t start) {
        chunks_.insert(chunks_.begin() + number, std::make_unique<Chunk>());
        starts_.insert(starts_.begin() + number, start);
        RenumberFrom(number);
        return *chunks_[number];
    }

    void EraseChunk(std::size_t number) {
        chunks_.erase(chunks_.begin() + number);
        starts_.erase(starts_.begin() + number);
        RenumberFrom(number);
    }

    void RenumberFrom(std::size_t number) {
        for (; number < chunks_.size(); ++number) chunks_[number]->number = number;
    }

    std::vector<std::unique_ptr<Chunk>> chunks_;  // None is empty.
    std::vector<int32_t> starts_;                 // The index of each chunk's first element.
    [[no_unique_address]] std::conditional_t<kFindable, std::unordered_map<T, Chunk*>, std::monostate> homes_;
    int32_t size_ = 0;
};
