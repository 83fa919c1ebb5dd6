# Printed graph pages (tests come with the pages).
