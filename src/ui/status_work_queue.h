#pragma once

#include <deque>
#include <functional>

// The main thread's work on the status list and the tree, each piece run under g_csReviewStatus.
//
// Pieces never nest. A recount can sit in a prompt whose loop dispatches further messages, and what
// those ask for has to wait until the recount has let go of its node. Nor does a piece wait long for a
// lock: a worker may hold it for as long as a server or the user takes to answer, and meanwhile the
// window has to stay alive, if only to be closed.
class StatusWorkQueue
{
public:
    // What a piece needs besides the status list. Later pieces may overtake one that lacks it.
    enum class Needs
    {
        Nothing,
        RequestLock,
        NoOpenMenu,
    };

    void Add(std::function<void()> work, Needs needs);
    // Runs the pieces that can run now, the oldest first. True when it should be called again later.
    bool RunReady();

    // Nothing runs before Open or after Close.
    void Open() { m_open = true; }
    void Close() { m_open = false; }

private:
    struct Piece
    {
        std::function<void()> work;
        Needs needs;
    };

    std::deque<Piece> m_pieces;
    bool m_open = false;
    bool m_running = false;
};
