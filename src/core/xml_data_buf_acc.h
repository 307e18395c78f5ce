/*
 * Lends out memory that it neither copies nor frees, so the caller must keep it alive while the
 * source is in use. NextBlock hands over the whole of it at once and moves the position to the
 * end.
 */
#pragma once

#include "core/memory.h"
#include "core/stream_read.h"
#include "core/views.h"

#include <iterator>
#include <utility>

// Shows the caller's memory as a source with a single block.
class CXML_DataBufAcc final : public IQN_BufferRead, public CQN_Object
{
public:
    explicit CXML_DataBufAcc(CQN_NarrowView bytes) : m_bytes(bytes) {}

    void Destroy() override { delete this; }
    bool AtEnd() const override { return m_position >= std::ssize(m_bytes); }
    std::int64_t Position() const override { return m_position; }
    // The bytes are had through the block only.
    std::size_t ReadBytes(void*, std::size_t) override { return 0; }

    std::int64_t Seek(std::int64_t position) override
    {
        if (position < 0 || position > std::ssize(m_bytes))
            return -1;
        m_position = position;
        return position;
    }

    bool NextBlock(bool restart) override
    {
        if (restart)
            m_position = 0;
        // Compares the old position, so a second call in a row without a restart answers false,
        // and so does the first one on empty memory.
        return std::exchange(m_position, std::ssize(m_bytes)) < std::ssize(m_bytes);
    }

    const char* BlockData() const override { return m_bytes.data(); }
    std::size_t BlockLength() const override { return m_bytes.size(); }
    std::int64_t BlockStart() const override { return 0; }

private:
    CQN_NarrowView m_bytes;
    std::int64_t m_position = 0;
};
