#include "ui/oakmere_app.h"

COakmereApp theApp;

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int)
{
    return theApp.Run();
}
