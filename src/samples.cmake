# The sample windows, in the order of the menu's buttons. This list is all
# that the build, the lessons' embedded sources, the package's pictures and
# the tests that go through every window know of the samples; the menu's
# own table places their buttons.
#
#   thai_sample(FORM FOLDER CAPTION)
#     FORM     the window's class and form name, and the name of its files,
#              src/FOLDER/FORM.cpp and FORM.h
#     FOLDER   the source folder it stands in, demos or calculators
#     CAPTION  the English caption of its picture, docs/screenshots/FORM.png,
#              in the AppStream metainfo
#
# Each call appends FORM to THAI_SAMPLES and sets THAI_SAMPLE_<FORM>_FOLDER
# and _CAPTION.

function(thai_sample form folder caption)
    set(THAI_SAMPLES ${THAI_SAMPLES} ${form} PARENT_SCOPE)
    set(THAI_SAMPLE_${form}_FOLDER "${folder}" PARENT_SCOPE)
    set(THAI_SAMPLE_${form}_CAPTION "${caption}" PARENT_SCOPE)
endfunction()

set(THAI_SAMPLES "")
thai_sample(form1  demos       "Log-in greeting")
thai_sample(form2  demos       "A name shown in a label")
thai_sample(form3  demos       "Font styles from option buttons")
thai_sample(form4  demos       "Font styles from check boxes")
thai_sample(form5  demos       "A day list and a month drop-down")
thai_sample(form6  demos       "A live clock")
thai_sample(form7  demos       "A confirmation message box")
thai_sample(form8  calculators "Grade calculator")
thai_sample(form9  calculators "Four-function calculator")
thai_sample(form10 calculators "Multiplication table")
thai_sample(Form11 calculators "Sales-tax calculator")
