# The sample windows, in the order of the menu's buttons. This list is all
# that the build, the lessons' embedded sources, the package's pictures and
# the tests that go through every window know of the samples; the menu's
# own table places their buttons.
#
#   thai_sample(FORM FOLDER CAPTION TWIN)
#     FORM     the window's class and form name, and the name of its files,
#              src/FOLDER/FORM.cpp and FORM.h
#     FOLDER   the source folder it stands in, demos or calculators
#     CAPTION  the English caption of its picture, docs/screenshots/FORM.png,
#              in the AppStream metainfo
#     TWIN     the class of the same window written in Qt alone, in
#              src/plainqt/ as the class's name in lower case, .cpp and .h
#
# Each call appends FORM to THAI_SAMPLES and sets THAI_SAMPLE_<FORM>_FOLDER,
# _CAPTION, _TWIN and _TWIN_FILE (the twin's file name without its suffix).

function(thai_sample form folder caption twin)
    set(THAI_SAMPLES ${THAI_SAMPLES} ${form} PARENT_SCOPE)
    set(THAI_SAMPLE_${form}_FOLDER "${folder}" PARENT_SCOPE)
    set(THAI_SAMPLE_${form}_CAPTION "${caption}" PARENT_SCOPE)
    set(THAI_SAMPLE_${form}_TWIN "${twin}" PARENT_SCOPE)
    string(TOLOWER "${twin}" file)
    set(THAI_SAMPLE_${form}_TWIN_FILE "${file}" PARENT_SCOPE)
endfunction()

set(THAI_SAMPLES "")
thai_sample(form1  demos       "Log-in greeting" LoginWindow)
thai_sample(form2  demos       "A name shown in a label" GreetingWindow)
thai_sample(form3  demos       "Font styles from option buttons" StyleOptionsWindow)
thai_sample(form4  demos       "Font styles from check boxes" StyleChecksWindow)
thai_sample(form5  demos       "A day list and a month drop-down" DayMonthWindow)
thai_sample(form6  demos       "A live clock" ClockWindow)
thai_sample(form7  demos       "A confirmation message box" ConfirmWindow)
thai_sample(form8  calculators "Grade calculator" GradeWindow)
thai_sample(form9  calculators "Four-function calculator" CalculatorWindow)
thai_sample(form10 calculators "Multiplication table" TimesTableWindow)
thai_sample(Form11 calculators "Sales-tax calculator" TaxWindow)
