// The floor for any window that shows text: the empty window's size with one
// label, so the program pays for the font database, a font and text shaping.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bench Label Window"));
    window.setFixedSize(644, 528);
    auto *const label = new QLabel(QStringLiteral(" Click On NEXT to begin the Wizard ..."), &window);
    auto *const layout = new QVBoxLayout(&window);
    layout->addWidget(label);
    window.show();
    return app.exec();
}
