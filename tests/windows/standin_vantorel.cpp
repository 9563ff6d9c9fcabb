// Stands in for the main program in the Windows tests: each start appends one
// line, "<argument count>\t<working directory in its long names>" in UTF-8, to
// standin-runs.txt beside the executable, then exits.
#include <windows.h>

#include <shellapi.h>

#include <string>

namespace {

std::string utf8(const std::wstring &text)
{
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

} // namespace

int main()
{
    int argc = 0;
    LocalFree(CommandLineToArgvW(GetCommandLineW(), &argc));

    std::wstring cwd(MAX_PATH * 4, L'\0');
    cwd.resize(GetCurrentDirectoryW(DWORD(cwd.size()), cwd.data()));
    // A folder past the classic path limit is entered by its short names;
    // the record names it in full, so that it compares with the folder given.
    std::wstring full(MAX_PATH * 4, L'\0');
    const DWORD fullSize = GetLongPathNameW(cwd.c_str(), full.data(), DWORD(full.size()));
    if (fullSize > 0 && fullSize < full.size()) {
        full.resize(fullSize);
        cwd = full;
    }

    std::wstring record(MAX_PATH * 4, L'\0');
    record.resize(GetModuleFileNameW(nullptr, record.data(), DWORD(record.size())));
    record.erase(record.find_last_of(L'\\') + 1);
    record += L"standin-runs.txt";

    // Arguments after the program's own name, as the main program would see them.
    const std::string line = std::to_string(argc - 1) + '\t' + utf8(cwd) + "\r\n";
    const HANDLE file = CreateFileW(record.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    WriteFile(file, line.data(), DWORD(line.size()), &written, nullptr);
    CloseHandle(file);
    return 0;
}
