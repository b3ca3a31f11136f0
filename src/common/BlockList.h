#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// Items appended in blocks of 2^Bits that never move: a reference stays good while more are
// added, growing copies nothing, and a million items carry no allocator overhead each.
// Appending may move the block table, so other threads hold references, never indexes, while
// one thread appends.
template <typename T, int Bits = 12> class BlockList
{
public:
    T& operator[](size_t i) { return m_blocks[i >> Bits][i & mask]; }
    const T& operator[](size_t i) const { return m_blocks[i >> Bits][i & mask]; }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    T& back() { return (*this)[m_size - 1]; }
    T& push_back(T value)
    {
        if ((m_size >> Bits) == m_blocks.size())
            m_blocks.push_back(std::make_unique<T[]>(blockSize));
        T& slot = (*this)[m_size++];
        slot = std::move(value);
        return slot;
    }
    void clear()
    {
        m_blocks.clear();
        m_size = 0;
    }

private:
    static constexpr size_t blockSize = size_t(1) << Bits;
    static constexpr size_t mask = blockSize - 1;
    std::vector<std::unique_ptr<T[]>> m_blocks;
    size_t m_size = 0;
};
