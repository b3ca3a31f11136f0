#pragma once

// The main window's pages, in the order of their tabs.
enum class Page
{
    Criteria,
    Results,
    ArchiveBrowser,
    FolderBrowser,
    ActivityReport,
};
