#pragma once

class Form;

// A window whose layout table is written in a file that includes Xlib's
// headers after the platform's, as a program drawing with Xlib beside its
// Qt windows would: the table's names and Xlib's (its Font among them) are
// both in scope there.
Form *windowBesideXlib();
