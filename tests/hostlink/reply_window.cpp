#include "hostlink/reply_window.h"

#include "support/wait.h"

#include <gtest/gtest.h>

ReplyWindow::ReplyWindow()
{
    EXPECT_TRUE(CreateChild(nullptr, 0, {}, HWND_MESSAGE, 0));
    m_listener = StartHostListener(GetSafeHwnd());
}

ReplyWindow::~ReplyWindow()
{
    StopHostListener(std::move(m_listener));
}

ReplyWindow::Reply ReplyWindow::NextReply()
{
    if (!WaitUntil([this] { return HasReply(); })) {
        ADD_FAILURE() << "no reply came";
        return {};
    }
    Reply reply = std::move(m_replies.front());
    m_replies.pop_front();
    return reply;
}

LRESULT ReplyWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_USER_HOST_REPLY)
        return CWnd::WindowProc(message, wParam, lParam);
    const HostReply reply = TakeHostReply(wParam, lParam);
    m_replies.emplace_back(reply.word, reply.reviewId);
    return 0;
}
