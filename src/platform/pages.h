#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

namespace vorlane::pages {

/// Memory for pixels, the game's and SDL's. A large block has whole pages of its own, taken from those given
/// back lately where they fit, so that pictures painted and dropped all game long leave no holes in the heap
/// that grow it, and a new picture is written to pages already in memory rather than fresh ones. A small
/// block comes from the heap.
void* take(std::size_t bytes);
void give(void* block, std::size_t bytes);

/// The least that has pages of its own, and the most that given-back pages may take while they wait.
inline constexpr std::size_t kLeast = 16 << 10;
inline constexpr std::size_t kMostKept = 8 << 20;

/// What the calling thread's given-back pages take while they wait, in bytes.
std::size_t kept();

/// Gives the calling thread pages of its own, until it ends: what it gives back waits for its own next
/// blocks alone. A thread that paints ahead, at moments of its own, would otherwise now take the pages that
/// the frames gave back and now leave its own waiting for them, and the most that both hold at once would
/// differ from one busy moment to the next.
void keepOwnPages();

/// A piece of memory for packed pictures. All are of one size, so that pictures of every size, packed and
/// dropped all game long, leave no holes: any piece given back fits the next. Those given back wait for the
/// next and are never let go, so the pieces take the most that was ever packed at once, which the sprite
/// cache's budget bounds.
struct Piece {
    static constexpr std::size_t kWords = (1024 - sizeof(Piece*)) / sizeof(std::uint32_t);

    Piece* next = nullptr;
    std::uint32_t words[kWords];
};
Piece* takePiece();
/// Gives back a chain of pieces, from `first` by their `next` to `last`.
void givePieces(Piece* first, Piece* last);
/// The pieces made so far, given back or not.
std::size_t piecesMade();

/// Hands memory for pixels to a standard container.
template <class T>
struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) { give(block, count * sizeof(T)); }
    /// Leaves a new element as it comes, as pixels are mostly written over at once: a picture clears its
    /// own when it must.
    template <class U>
    void construct(U* element) {
        ::new (static_cast<void*>(element)) U;
    }
    template <class U, class... Arguments>
    void construct(U* element, Arguments&&... arguments) {
        ::new (static_cast<void*>(element)) U(std::forward<Arguments>(arguments)...);
    }

    template <class U>
    bool operator==(const Allocator<U>&) const {
        return true;
    }
};

}  // namespace vorlane::pages
