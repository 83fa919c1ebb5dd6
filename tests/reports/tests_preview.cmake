# Preview window, result-table pages, printed portrait background (tests come with the pages).
