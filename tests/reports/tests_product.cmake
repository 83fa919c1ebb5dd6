# Product pages (tests come with the pages).
