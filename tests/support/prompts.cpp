#include "support/prompts.h"

#include "driver/window.h"

namespace {

HWND FindPasswordField(HWND dialog)
{
    HWND field = nullptr;
    while ((field = FindWindowExW(dialog, field, L"Edit", nullptr))
           && !(GetWindowLongW(field, GWL_STYLE) & ES_PASSWORD)) {
    }
    return field;
}

bool HasYesAndNo(HWND dialog)
{
    return IsWindowVisible(GetDlgItem(dialog, IDYES)) && IsWindowVisible(GetDlgItem(dialog, IDNO));
}

void SetText(HWND control, const CString& text)
{
    SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.GetString()));
}

} // namespace

HWND FindPrompt(const std::function<bool(HWND)>& matches, DWORD process)
{
    for (HWND dialog = nullptr; (dialog = FindWindowExW(nullptr, dialog, driver::kDialogClass, nullptr));) {
        if (driver::ProcessOf(dialog) == process && IsWindowVisible(dialog) && matches(dialog))
            return dialog;
    }
    return nullptr;
}

HWND FindCertificateQuestion(DWORD process)
{
    return FindPrompt(HasYesAndNo, process);
}

HWND FindCredentialPrompt(DWORD process)
{
    return FindPrompt(FindPasswordField, process);
}

void PressPromptButton(HWND prompt, int button)
{
    PostMessageW(prompt, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(prompt, button)));
}

void TypeCredentials(HWND prompt, const CString& user, const CString& password)
{
    SetText(FindWindowExW(prompt, nullptr, L"ComboBoxEx32", nullptr), user);
    SetText(FindPasswordField(prompt), password);
    PressPromptButton(prompt, IDOK);
}

PromptAnswerer::PromptAnswerer(std::function<HWND()> find, std::function<void(HWND)> answer)
    : m_thread([this, find, answer](const std::stop_token& stop) {
          constexpr DWORD kPollInterval = 10;
          for (HWND answered = nullptr; !stop.stop_requested(); Sleep(kPollInterval)) {
              const HWND prompt = find();
              if (!prompt || prompt == answered)
                  continue;
              answered = prompt;
              ++m_count;
              answer(prompt);
          }
      })
{
}

PromptAnswerer AnswerCertificateQuestions(int button, DWORD process)
{
    return {[process] { return FindCertificateQuestion(process); },
            [button](HWND question) { PressPromptButton(question, button); }};
}

PromptAnswerer CancelCredentialPrompts(DWORD process)
{
    return {[process] { return FindCredentialPrompt(process); },
            [](HWND prompt) { PressPromptButton(prompt, IDCANCEL); }};
}
