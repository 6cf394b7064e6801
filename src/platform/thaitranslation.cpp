#include "thaitranslation.h"

#include "failure.h"

#include <QCoreApplication>
#include <QTranslator>

void installThaiTranslation()
{
    // Owned by the application, so it lives as long as the windows do.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral(":/translations/toolkit_th.qm"))) {
        delete translator;
        throw Failure(Failure::Cause::Toolkit, QStringLiteral("ไม่พบคำแปลภาษาไทยของชุดเครื่องมือ"));
    }
    QCoreApplication::installTranslator(translator);
}
