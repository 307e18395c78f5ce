#pragma once

#include "bench/table.h"
#include "driver/child_process.h"
#include "driver/oakmere_window.h"

// The Oakmere.exe of this build, with its tree filled. This process is the host that it watches, so that
// no other process's start is timed along with it.
class Program
{
public:
    Program();

    const driver::OakmereWindow& Window() const { return m_window; }
    ResidentMemory Memory() const { return ResidentMemoryOf(m_process.Handle()); }
    // Quicker than a click, for which the node would have to be looked up and brought into view.
    void Select(const driver::TreeNode& node) const;
    // Throws unless the program ends in good order.
    void Quit() const;

private:
    driver::ChildProcess m_process;
    driver::OakmereWindow m_window;
};

// Returns once the list's comments column holds these texts. It asks for one cell at a time, so as to
// take little from the thread that fills them.
void AwaitCommentsColumn(const driver::List& list, const CStringArray& texts);
