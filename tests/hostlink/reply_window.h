#pragma once

#include "framework/window.h"
#include "hostlink/host_listener.h"

#include <deque>
#include <utility>

// A window with a listener, as the main window has.
class ReplyWindow : public CWnd
{
public:
    // The word and the review id.
    using Reply = std::pair<CString, CString>;

    ReplyWindow();
    ~ReplyWindow() override;

    HANDLE Listener() const { return m_listener.get(); }

    bool HasReply() const { return !m_replies.empty(); }
    // Waits for the oldest reply that was not handed out yet.
    Reply NextReply();

private:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    UniqueHandle m_listener;
    std::deque<Reply> m_replies;
};
