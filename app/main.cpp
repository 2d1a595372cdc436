#include "ExitSignals.h"
#include "LumvexApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // A termination request closes every window the normal way, so the paths are saved.
    ExitSignals exitSignals(&QApplication::closeAllWindows);
    CLumvexApp theApp(QApplication::arguments());
    if (!theApp.InitInstance())
        return 1;
    return QApplication::exec();
}
