# The sample windows, in the order of the menu's buttons. This list is all
# that the build, the lessons' embedded sources, the package's pictures and
# the tests that go through every window know of the samples; the menu's
# own table places their buttons.
#
#   thai_sample(FORM FOLDER TITLE CAPTION)
#     FORM     the window's class and form name, and the name of its files,
#              src/FOLDER/FORM.cpp and FORM.h
#     FOLDER   the source folder it stands in, demos or calculators
#     TITLE    its title bar, as its layout table writes it
#     CAPTION  the English caption of its picture, docs/screenshots/FORM.png,
#              in the AppStream metainfo
#
# Each call appends FORM to THAI_SAMPLES and sets THAI_SAMPLE_<FORM>_FOLDER,
# _TITLE and _CAPTION.

function(thai_sample form folder title caption)
    set(THAI_SAMPLES ${THAI_SAMPLES} ${form} PARENT_SCOPE)
    set(THAI_SAMPLE_${form}_FOLDER "${folder}" PARENT_SCOPE)
    set(THAI_SAMPLE_${form}_TITLE "${title}" PARENT_SCOPE)
    set(THAI_SAMPLE_${form}_CAPTION "${caption}" PARENT_SCOPE)
endfunction()

set(THAI_SAMPLES "")
thai_sample(form1  demos       "เข้าสู่ระบบ"        "Log-in greeting")
thai_sample(form2  demos       "แสดงชื่อ"           "A name shown in a label")
thai_sample(form3  demos       "Form3"             "Font styles from option buttons")
thai_sample(form4  demos       "Form4"             "Font styles from check boxes")
thai_sample(form5  demos       "Form5"             "A day list and a month drop-down")
thai_sample(form6  demos       "Form6"             "A live clock")
thai_sample(form7  demos       "Form7"             "A confirmation message box")
thai_sample(form8  calculators "โปรแกรมคิดเกรด"     "Grade calculator")
thai_sample(form9  calculators "โปรแกรม + - * /"    "Four-function calculator")
thai_sample(form10 calculators "สูตรคูณ"            "Multiplication table")
thai_sample(Form11 calculators "โปรแกรมคำนวณภาษี"   "Sales-tax calculator")
