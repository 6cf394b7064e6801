#pragma once

// Sets up the toolkit as every run of the program needs it, once the
// QApplication exists: Qt's own texts in Thai, windows that screen readers
// know as windows, and no pixmap cache, which windows built afresh each
// time they open would only fill.
void setUpToolkit();
