#pragma once

// The document: no data of its own, it loads the paths into the globals at start.
class CLumvexDoc {
public:
    CLumvexDoc();
};
