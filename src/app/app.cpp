// The SDL2 front end lives in this folder.
