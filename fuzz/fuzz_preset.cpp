// Provider preset files and stored passwords: any text, no crash.
#include "servers/serverlist.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (std::optional<IspPreset> preset = ParseIspPreset(bytes)) {
        if (preset->Name.isEmpty())
            __builtin_trap();
        // Each parsed preset also goes through URL building, with fixed texts for the other
        // fields.
        BuildURL(&*preset, "login", "dir", "url", "addr", "user");
    }
    const QByteArray password = UnscramblePassword(bytes);
    // Unscrambling must be undone exactly: whatever the raw bytes unscramble to must survive
    // scrambling and unscrambling unchanged.
    if (UnscramblePassword(ScramblePassword(password)) != password)
        __builtin_trap();
    return 0;
}
