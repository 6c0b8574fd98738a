// The digest window: MD5 or SHA-1 of a text or a file.
#pragma once

#include "windows/VentanaResumen.h"

class TVHija : public TVentanaResumen {
public:
    static constexpr char TituloMD5[] = "MD5";
    static constexpr char TituloSHA1[] = "SHA-1";

    TVHija();

private:
    void FormActivate() override;
};
