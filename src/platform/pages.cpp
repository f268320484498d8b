#include "platform/pages.h"

#include <SDL.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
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

    Kept() = default;
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;
    ~Kept() {
        for (const Block& block : blocks) unmap(block.start, block.pages);
    }

    void add(std::byte* start, std::size_t count) {
        // Pages beside others that wait join them, or a long game would leave only pieces too small for
        // the next picture, which would then take fresh pages while as many wait.
        for (auto block = blocks.begin(); block != blocks.end();) {
            if (block->start + block->pages * size == start) {
                start = block->start;
            } else if (start + count * size != block->start) {
                ++block;
                continue;
            }
            count += block->pages;
            remove(block);
            block = blocks.begin();
        }
        // A piece too small for any block is no use to keep.
        if (count * size < kLeast) return unmap(start, count);
        blocks.push_back({start, count, ++given});
        pages += count;
        if (pages * size > kMostKept) release(pages - kMostKept / size);
    }

    /// The smallest that holds `wanted` pages, cut to size; where none does, pages of the largest moved
    /// together, with fresh ones for what all that wait fall short of; or null if none waits.
    std::byte* cut(std::size_t wanted) {
        auto best = blocks.end();
        for (auto block = blocks.begin(); block != blocks.end(); ++block) {
            // Of two that fit as well, the one given back last is likelier to be in the processor's cache.
            if (block->pages >= wanted && (best == blocks.end() || block->pages < best->pages ||
                                           (block->pages == best->pages && block->age > best->age)))
                best = block;
        }
        if (best == blocks.end()) return blocks.empty() ? nullptr : gathered(wanted);
        const Block found = *best;
        remove(best);
        if (found.pages > wanted) add(found.start + wanted * size, found.pages - wanted);
        return found.start;
    }

    /// Pages that wait, moved into one run, which fresh pages fill up where they fall short. The kernel
    /// moves them without copying them or faulting them in. Fresh pages while others wait would each be
    /// faulted in, and have the game hold more than it uses until those waiting were let go.
    std::byte* gathered(std::size_t wanted) {
        void* run = mmap(nullptr, wanted * size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (run == MAP_FAILED) return nullptr;
        auto* const into = static_cast<std::byte*>(run);
        // The largest first, so that the fewest move.
        std::size_t moved = 0;
        while (moved < wanted && !blocks.empty()) {
            const auto largest = std::ranges::max_element(blocks, {}, &Block::pages);
            const std::size_t count = std::min(largest->pages, wanted - moved);
            move(largest->start, count, into + moved * size);
            moved += count;
            pages -= count;
            largest->start += count * size;
            largest->pages -= count;
            if (largest->pages * size < kLeast) {
                if (largest->pages > 0) unmap(largest->start, largest->pages);
                remove(largest);
            }
        }
        // The fresh ones are written at once, as a block taken fresh is.
#ifdef MADV_POPULATE_WRITE
        if (moved < wanted) madvise(into + moved * size, (wanted - moved) * size, MADV_POPULATE_WRITE);
#endif
        return into;
    }

    /// Moves `count` pages onto others. Pages that joined after they were moved apart may lie in several
    /// of the kernel's mappings, which older kernels move only one at a time.
    void move(std::byte* from, std::size_t count, std::byte* to) const {
        if (mremap(from, count * size, count * size, MREMAP_MAYMOVE | MREMAP_FIXED, to) != MAP_FAILED) return;
        if (count > 1) {
            move(from, count / 2, to);
            return move(from + count / 2 * size, count - count / 2, to + count / 2 * size);
        }
        // Should the kernel refuse even a single page, it is copied.
        std::memcpy(to, from, size);
        unmap(from, 1);
    }

    /// Lets go of the oldest that wait, until `wanted` pages are gone or none waits. Of a block larger than
    /// what is left to let go, only that much goes.
    void release(std::size_t wanted) {
        for (std::size_t gone = 0; gone < wanted && !blocks.empty();) {
            const auto oldest = std::ranges::min_element(blocks, {}, &Block::age);
            const std::size_t count = std::min(oldest->pages, wanted - gone);
            unmap(oldest->start, count);
            gone += count;
            pages -= count;
            oldest->start += count * size;
            oldest->pages -= count;
            if (oldest->pages * size < kLeast) {
                unmap(oldest->start, oldest->pages);
                remove(oldest);
            }
        }
    }

    void remove(std::vector<Block>::iterator block) {
        pages -= block->pages;
        *block = blocks.back();
        blocks.pop_back();
    }

    void unmap(std::byte* start, std::size_t count) const {
        munmap(start, count * size);
    }

    const std::size_t size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::vector<Block> blocks;
    std::size_t pages = 0;
    std::uint64_t given = 0;
    std::mutex mutex;  ///< Drawings are rasterised on threads of their own.
};

/// The pages of a thread that keeps its own.
thread_local std::unique_ptr<Kept> ownPages;

Kept& keptPages() {
    if (ownPages) return *ownPages;
    static Kept* const kept = new Kept;  // Never destroyed: pictures may outlive it at exit.
    return *kept;
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer watches the heap's blocks, not these.
constexpr bool kOwnPages = false;
#else
constexpr bool kOwnPages = true;
#endif

/// What SDL takes is marked with its size, since SDL gives it back without.
struct alignas(16) Mark {
    std::size_t bytes;
};

bool ownsPages(std::size_t bytes) {
    return kOwnPages && bytes + sizeof(Mark) >= kLeast;
}

void* sdlMalloc(std::size_t bytes) {
    Mark* mark = nullptr;
    try {
        mark = static_cast<Mark*>(ownsPages(bytes) ? take(bytes + sizeof(Mark))
                                                   : std::malloc(bytes + sizeof(Mark)));
    } catch (const std::bad_alloc&) {
    }
    if (!mark) return nullptr;
    mark->bytes = bytes;
    return mark + 1;
}

void sdlFree(void* block) {
    if (!block) return;
    Mark* mark = static_cast<Mark*>(block) - 1;
    if (ownsPages(mark->bytes)) return give(mark, mark->bytes + sizeof(Mark));
    std::free(mark);
}

void* sdlCalloc(std::size_t count, std::size_t size) {
    if (size != 0 && count > SIZE_MAX / size) return nullptr;
    void* block = sdlMalloc(count * size);
    if (block) std::memset(block, 0, count * size);
    return block;
}

void* sdlRealloc(void* block, std::size_t bytes) {
    if (!block) return sdlMalloc(bytes);
    Mark* mark = static_cast<Mark*>(block) - 1;
    const std::size_t had = mark->bytes;
    if (!ownsPages(had) && !ownsPages(bytes)) {
        mark = static_cast<Mark*>(std::realloc(mark, bytes + sizeof(Mark)));
        if (!mark) return nullptr;
        mark->bytes = bytes;
        return mark + 1;
    }
    void* moved = sdlMalloc(bytes);
    if (!moved) return nullptr;
    std::memcpy(moved, block, std::min(had, bytes));
    sdlFree(block);
    return moved;
}

/// The surfaces that SDL rasterises drawings and sets texts into are the largest memory a frame takes in
/// passing. From the heap, they would leave free pages there that pictures cannot reuse, while pictures
/// took fresh ones. SDL is told before it takes any memory, as what it took before would be given back to
/// the wrong place.
[[maybe_unused]] const bool kSdlServed =
    SDL_GetNumAllocations() == 0 && SDL_SetMemoryFunctions(sdlMalloc, sdlCalloc, sdlRealloc, sdlFree) == 0;

/// Pieces given back, and the rest of the last run of pages that new ones are cut from.
struct Pieces {
    static constexpr std::size_t kRun = 1 << 20;
    static constexpr std::size_t kPerRun = kRun / sizeof(Piece);

    Piece* take() {
        const std::lock_guard lock(mutex);
        if (Piece* piece = waiting) {
            waiting = piece->next;
            piece->next = nullptr;
            return piece;
        }
        ++made;
        if (!kOwnPages) return new Piece;
        if (left == 0) {
            void* run = mmap(nullptr, kRun, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (run == MAP_FAILED) throw std::bad_alloc();
            next = static_cast<std::byte*>(run);
            left = kPerRun;
        }
        --left;
        return new (std::exchange(next, next + sizeof(Piece))) Piece;
    }

    void give(Piece* first, Piece* last) {
        const std::lock_guard lock(mutex);
        if (!kOwnPages) {
            // The sanitizer watches each piece as a block of its own, to catch a use after it is given back.
            for (Piece* piece = first; piece; --made) delete std::exchange(piece, piece->next);
            return;
        }
        last->next = waiting;
        waiting = first;
    }

    Piece* waiting = nullptr;
    std::byte* next = nullptr;
    std::size_t left = 0;
    std::size_t made = 0;
    std::mutex mutex;  ///< Sprites are packed on the thread that paints ahead as well.
};

Pieces& pieces() {
    static Pieces* const pieces = new Pieces;  // Never destroyed: packed pictures may outlive it at exit.
    return *pieces;
}

}  // namespace

void keepOwnPages() {
    if (!ownPages) ownPages = std::make_unique<Kept>();
}

Piece* takePiece() {
    return pieces().take();
}

void givePieces(Piece* first, Piece* last) {
    if (first) pieces().give(first, last);
}

std::size_t piecesMade() {
    Pieces& all = pieces();
    const std::lock_guard lock(all.mutex);
    return all.made;
}

void* take(std::size_t bytes) {
    if (!kOwnPages || bytes < kLeast) return ::operator new(bytes);
    Kept& kept = keptPages();
    const std::size_t count = (bytes + kept.size - 1) / kept.size;
    {
        const std::lock_guard lock(kept.mutex);
        if (std::byte* reused = kept.cut(count)) return reused;
    }
    // A block is written all over as soon as it is taken, so its pages are faulted in at once, which costs
    // about half of what faulting each in as it is first written does.
    void* fresh = mmap(nullptr, count * kept.size, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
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
