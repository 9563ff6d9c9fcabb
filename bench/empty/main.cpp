// The baseline: what any Qt Widgets program pays to show a window of the
// wizard's size, with nothing in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bench Empty Window"));
    window.setFixedSize(644, 528);
    window.show();
    return app.exec();
}
