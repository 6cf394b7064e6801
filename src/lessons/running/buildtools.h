#pragma once

#include <QString>
#include <QStringList>

// What building the learner's code needs of this machine: the compiler,
// cmake and ninja, Qt's development files and the ThaiSamples package the
// window is built against.
struct BuildTools
{
    QString compiler, cmake, ninja; // paths, empty when missing
    // ThaiSamples_DIR: THAI_SAMPLES_PACKAGE_DIR when it is set (the tests
    // point it elsewhere with it); else the build tree's package when the
    // program runs from inside the tree it was built in; else the installed
    // one beside the program, then the system's.
    QString packageDir;
    // The CMake options a project needs to link that package: for a build
    // tree's, the tree's own compiler and linker flags, as an archive
    // compiled with a sanitizer needs its runtime; none for an installed one.
    QStringList packageOptions;
    // The Debian packages that hold what is missing: cmake, g++,
    // ninja-build, qt6-base-dev, thai-samples-dev.
    QStringList missingPackages;
    bool complete() const { return missingPackages.isEmpty(); }
    // "สร้างโปรแกรมไม่ได้ เพราะเครื่องนี้ยังไม่มี ... ติดตั้งด้วยคำสั่ง sudo apt install ...";
    // empty when complete.
    QString thaiMissing() const;
};

BuildTools findBuildTools();
