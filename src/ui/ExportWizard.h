#pragma once

#include "results/ExportChoices.h"

#include <QDialog>
#include <QList>

class PropertyStore;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

// "导出/打印列表": five pages walked with Back and Next (file type, fields, delimiter, framing,
// output). It lives for the run and keeps its values between exports; each export restores the
// chosen format's stored settings over them.
class ExportWizard : public QDialog
{
    Q_OBJECT

public:
    enum Page
    {
        FileType,
        Fields,
        Delimiter,
        Framing,
        Output
    };

    ExportWizard(PropertyStore& store, QWidget* parent = nullptr);

    // Shows the first page, with the print format chosen when print is set; true on finish.
    bool run(int markedCount, bool print);
    // The first page made ready, without showing the window.
    void begin(int markedCount, bool print);
    const ExportChoices& choices() const { return m_choices; }
    int page() const;

    // The page buttons, for the keyboard and for tests.
    void next();
    void back();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildFileTypePage();
    QWidget* buildFieldsPage();
    QWidget* buildDelimiterPage();
    QWidget* buildFramingPage();
    QWidget* buildOutputPage();
    void showPage(int page);
    void showChoices();
    void takeChoices();
    void chooseOutputFile();
    void loadTemplate();

    PropertyStore& m_store;
    ExportChoices m_choices;
    int m_markedCount = 0;

    QStackedWidget* m_pages = nullptr;
    QLabel* m_title = nullptr;
    QButtonGroup* m_rows = nullptr;
    QButtonGroup* m_format = nullptr;
    QButtonGroup* m_sort = nullptr;
    QList<QCheckBox*> m_fields;
    QCheckBox* m_fieldNames = nullptr;
    QButtonGroup* m_delimiter = nullptr;
    QLineEdit* m_otherDelimiter = nullptr;
    QPlainTextEdit* m_prefix = nullptr;
    QLineEdit* m_line = nullptr;
    QPlainTextEdit* m_postfix = nullptr;
    QLineEdit* m_path = nullptr;
    QButtonGroup* m_existing = nullptr;
    QButtonGroup* m_after = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_next = nullptr;
};
