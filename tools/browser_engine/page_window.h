#pragma once

#include "browser_engine/layout.h"
#include "browser_engine/page.h"

// The control's window: it shows a page, scrolls it and runs the handlers of its buttons.
class PageWindow
{
public:
    PageWindow() = default;
    PageWindow(const PageWindow&) = delete;
    PageWindow& operator=(const PageWindow&) = delete;
    ~PageWindow() { Destroy(); }

    bool Create(HWND parent);
    void Destroy();
    HWND Handle() const { return m_window; }

    const std::shared_ptr<Page>& ShownPage() const { return m_page; }
    // Abandons the page that was shown before.
    void ShowPage(std::shared_ptr<Page> page);

    int Zoom() const { return m_zoom; }
    void SetZoom(int percent);

    // However many changes come in a row, the page is laid out once, before anybody looks at it.
    void InvalidateLayout();

    // Runs the task from the message loop, in place of any that is still waiting.
    void Defer(std::function<void()> task);
    // The same after a pause, in which the window is painted and takes input.
    void DeferAWhile(std::function<void()> task);
    bool HasDeferredTask() const { return static_cast<bool>(m_deferredTask); }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnPaint();
    void OnButtonClicked(size_t index);
    LRESULT OnGetText(wchar_t* buffer, size_t capacity);
    void OnScroll(int request);

    void UpdateLayout();
    Drawing LayOutPage(int width);
    void ScrollTo(int position);
    void MatchButtonWindows();
    SIZE ClientSize() const;

    HWND m_window = nullptr;
    std::shared_ptr<Page> m_page;
    std::function<void()> m_deferredTask;
    Typesetter m_typesetter;
    Drawing m_drawing;
    // One for each button of the drawing; its control id is its position.
    std::vector<HWND> m_buttons;
    int m_zoom = kNormalZoom;
    int m_scroll = 0;
    bool m_layoutIsStale = false;
};
