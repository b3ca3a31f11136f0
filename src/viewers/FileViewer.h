#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>

struct Options;
class PropertyStore;
class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QScrollArea;
class QStackedWidget;
class QStatusBar;
class QTableWidget;
class QTextEdit;
class QToolBar;
class TextView;

// The picture shown beside a picture found by likeness, how alike the viewed picture is to its
// set's first, and whether the one beside is the picture the set keeps (else another of it).
struct PictureBeside
{
    QString path;
    int similarity = -1;
    bool kept = false;
    bool operator==(const PictureBeside&) const = default;
};

// "文件查看器": one file at a time, as a picture, rich text, an archive's member list, text or
// a hexadecimal dump of its first 8 KB. A window of its own beside the main window.
class FileViewer : public QWidget
{
    Q_OBJECT

public:
    enum class Shown
    {
        None,
        Picture,
        RichText,
        Archive,
        Text
    };

    FileViewer(Options& options, QWidget* parent = nullptr);

    // Shows path. key (the list's checksum text) and size tell the same content again, which
    // is not loaded twice; a person's own choice passes neither. A picture with a picture beside
    // it is shown on the left of that one, both at one height, each named with its size in pixels
    // and bytes.
    void viewFile(const QString& path, const QString& key = {}, int64_t size = 0, const PictureBeside& beside = {});
    void clearViewer();
    // Empties the viewer and closes its window (a search starting, automatic viewing off).
    void closeWindow();
    const QString& viewedFile() const { return m_path; }
    // The viewer options of the settings dialog, applied.
    void updateUserInterface();
    void setTextFont(const QFont& font);
    // Where the window was put last (stored between runs); an invalid rectangle when it never
    // showed. place() puts it there instead of centring it on the main window.
    QRect placement() const;
    void place(const QRect& geometry);
    // The place in the section "FileViewer", kept only at the density it was stored at.
    void savePlacement(PropertyStore& store, int pixelsPerInch) const;
    void restorePlacement(const PropertyStore& store, int pixelsPerInch);

    Shown shown() const { return m_shown; }
    QString statusText(int panel) const;
    QString text() const;
    int zoom() const { return m_zoom; }
    QSize pictureSize() const { return m_picture.size(); }
    const QImage& grabPicture() const { return m_picture; }
    // Whether a picture is on show beside the viewed one, and the captions of both.
    bool besideShown() const { return !m_besidePath.isEmpty(); }
    QStringList besideCaptions() const;
    int textFontSize() const;
    bool hexDumpShown() const { return m_hexDump; }

    void zoomIn();
    void zoomOut();
    void fitToWindow();
    void rotate(bool clockwise);

signals:
    // The settings dialog on its viewer page.
    void settingsRequested();
    void propertiesRequested(const QString& path);
    // F1: the help topic "Viewer".
    void helpRequested();
    // The window was closed (its file stays on show for the next opening).
    void closed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The toolbar's buttons and what they do.
    void buildToolbar();
    // The picture, rich text, member list and text views, one on show at a time.
    void buildViews();
    // The three panels of the status bar.
    QStatusBar* buildStatusBar();
    void zoomStep(bool in);
    QAction* addButton(const QString& name, const QString& text, const QString& hint, const QString& icon = {});
    void buildMenus();
    bool showPicture(const QString& path);
    // Puts the picture of beside on the right of the one on show; false when it cannot be shown.
    bool showBeside(const QString& path, const PictureBeside& beside);
    // The file's picture, oriented as the options say; a null picture when it cannot be read.
    QImage readPicture(const QString& path) const;
    void showRichText(const QString& path);
    bool showArchive(const QString& path);
    void showText(const QString& path);
    void showOnly(Shown shown);
    void renderPicture();
    void setZoom(int percent);
    void updateButtons();
    void copyToClipboard();
    void setTextSize(int size);
    void launch();

    Options& m_options;
    QString m_path;
    QString m_key;
    int64_t m_size = 0;
    Shown m_shown = Shown::None;
    bool m_hexDump = false;
    int m_baseFontSize = 10;
    QImage m_picture;
    PictureBeside m_beside; // asked for
    QString m_besidePath;   // on show
    QSize m_viewedPixels;
    int m_zoom = 100;
    bool m_fit = true;
    bool m_placed = false;

    QToolBar* m_toolbar;
    QStackedWidget* m_views;
    QScrollArea* m_pictureArea;
    QLabel* m_pictureLabel;
    QTextEdit* m_richView;
    QTableWidget* m_zipView;
    TextView* m_textView;
    QLabel* m_status[3];
    QWidget* m_captions;
    QLabel* m_caption[2];
    QMenu* m_textMenu = nullptr;
    QMenu* m_pictureMenu = nullptr;
    QAction* m_open = nullptr;
    QAction* m_launch = nullptr;
    QAction* m_properties = nullptr;
    QAction* m_close = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_zoomOut = nullptr;
    QAction* m_fitAction = nullptr;
    QAction* m_zoomIn = nullptr;
    QAction* m_rotate = nullptr;
    QAction* m_rotateCounter = nullptr;
};
