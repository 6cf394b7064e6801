#pragma once

// Qt ends a program that finds no display with abort() and the advice to
// reinstall it. Between these two calls, made around the construction of
// the QApplication, that failure instead prints what is really missing, in
// English and Thai, and exits with status 1; Qt's messages meanwhile are
// held back and passed on only once the application has started.
void beginDisplayCheck();
void endDisplayCheck();
