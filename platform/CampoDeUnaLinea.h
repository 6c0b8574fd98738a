// A text field that holds exactly what it shows.
#pragma once

class QLineEdit;

/// Lifts the length at which `campo` would cut a text without a word, and keeps pasted line breaks
/// from hiding in it: those at the end go, and the others become the blanks that they look like.
void PrepararCampoDeUnaLinea(QLineEdit &campo);
