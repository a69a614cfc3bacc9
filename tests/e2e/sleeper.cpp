// Stands in for a running browser: the round-trip scenarios copy it to the
// browser's program name and start it; it sleeps until it is ended.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    ::Sleep(INFINITE);
    return 0;
}
