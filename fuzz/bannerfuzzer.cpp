// Feeds arbitrary bytes to the banner reader as if they were the banner
// file, and plays one whole pass of the picture and the first frame of the
// next, as the banner view does.

#include "window/bannerdecoder.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The image format plugins are found through the application object.
    static int argc = 1;
    static char name[] = "bannerfuzzer";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    // The decoders' complaints about broken input are expected, by the thousand.
    static const QtMessageHandler quiet =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    Q_UNUSED(quiet)

    BannerDecoder decoder;
    if (!decoder.open(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size))))
        return 0;
    for (int frame = 0; frame <= decoder.frameCount(); ++frame) {
        QImage image;
        int delay = 0;
        if (!decoder.next(&image, &delay))
            break;
    }
    return 0;
}
