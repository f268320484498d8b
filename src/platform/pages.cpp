#include "platform/pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

namespace vorlane::pages {
namespace {

/// Pages given back, which the next blocks that fit are cut from. A few hundred at most, so a look through
/// all of them is quick.
struct Kept {
    struct Block {
        std::byte* start;
        std::size_t pages;
        std::uint64_t age;  ///< The oldest go first when too many wait.
    };

    void add(std::byte* start, std::size_t count) {
        // A piece too small for any block is no use to keep.
        if (count * size < kLeast) return unmap(start, count);
        blocks.push_back({start, count, ++given});
        pages += count;
        while (pages * size > kMostKept) {
            const auto oldest = std::ranges::min_element(blocks, {}, &Block::age);
            unmap(oldest->start, oldest->pages);
            remove(oldest);
        }
    }

    /// The smallest that holds `wanted` pages, cut to size, or null.
    std::byte* cut(std::size_t wanted) {
        auto best = blocks.end();
        for (auto block = blocks.begin(); block != blocks.end(); ++block) {
            // Of two that fit as well, the one given back last is likelier to be in the processor's cache.
            if (block->pages >= wanted && (best == blocks.end() || block->pages < best->pages ||
                                           (block->pages == best->pages && block->age > best->age)))
                best = block;
        }
        if (best == blocks.end()) return nullptr;
        const Block found = *best;
        remove(best);
        if (found.pages > wanted) add(found.start + wanted * size, found.pages - wanted);
        return found.start;
    }

    void remove(std::vector<Block>::iterator block) {
        pages -= block->pages;
        *block = blocks.back();
        blocks.pop_back();
    }

    void unmap(std::byte* start, std::size_t count) const { munmap(start, count * size); }

    const std::size_t size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::vector<Block> blocks;
    std::size_t pages = 0;
    std::uint64_t given = 0;
    std::mutex mutex;  ///< Drawings are rasterised on threads of their own.
};

Kept& keptPages() {
    static Kept* const kept = new Kept;  // Never destroyed: pictures may outlive it at exit.
    return *kept;
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer watches the heap's blocks, not these.
constexpr bool kOwnPages = false;
#else
constexpr bool kOwnPages = true;
#endif

}  // namespace

void* take(std::size_t bytes) {
    if (!kOwnPages || bytes < kLeast) return ::operator new(bytes);
    Kept& kept = keptPages();
    const std::size_t count = (bytes + kept.size - 1) / kept.size;
    {
        const std::lock_guard lock(kept.mutex);
        if (std::byte* reused = kept.cut(count)) return reused;
    }
    void* fresh =
        mmap(nullptr, count * kept.size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (fresh == MAP_FAILED) throw std::bad_alloc();
    return fresh;
}

void give(void* block, std::size_t bytes) {
    if (!kOwnPages || bytes < kLeast) return ::operator delete(block);
    Kept& kept = keptPages();
    const std::lock_guard lock(kept.mutex);
    kept.add(static_cast<std::byte*>(block), (bytes + kept.size - 1) / kept.size);
}

std::size_t kept() {
    Kept& kept = keptPages();
    const std::lock_guard lock(kept.mutex);
    return kept.pages * kept.size;
}

}  // namespace vorlane::pages
