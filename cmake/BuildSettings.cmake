# The link addresses and ad identifiers are build settings, checked here for their form.

set(MYANCAL_MOREAPP_URL "https://play.google.com/store/apps/developer?id=Myancal+Team"
    CACHE STRING "The maker's developer page in the app store")
set(MYANCAL_FACEBOOK_URL "https://www.facebook.com/myancal.app"
    CACHE STRING "The app's page on Facebook")
set(MYANCAL_AD_APP_ID "ca-app-pub-0000000000000000~0000000000"
    CACHE STRING "Ad network app identifier")
set(MYANCAL_AD_INT_ID "ca-app-pub-0000000000000000/0000000001"
    CACHE STRING "Ad unit of the interstitials at start and on request")
set(MYANCAL_AD_HIGH_INT_ID "ca-app-pub-0000000000000000/0000000002"
    CACHE STRING "Ad unit of the interstitials the countdown asks for")
set(MYANCAL_AD_BANNER_ID "ca-app-pub-0000000000000000/0000000003"
    CACHE STRING "Ad unit of the banner")

# Characters allowed in an address; none that could end the C++ string it becomes.
set(_url_chars "[-A-Za-z0-9._~:/?#@!$&'()*+,;=%]")

function(myancal_check_setting name value regex what)
  if(NOT value MATCHES "${regex}")
    message(FATAL_ERROR "Build setting ${name} = '${value}' is not ${what}")
  endif()
endfunction()

myancal_check_setting(MYANCAL_MOREAPP_URL "${MYANCAL_MOREAPP_URL}"
  "^https://[-A-Za-z0-9.]+/store/apps/developer[?](${_url_chars}*&)?id=[^&#]+(&${_url_chars}*)?$"
  "an https address with the path /store/apps/developer and a non-empty query key id")
myancal_check_setting(MYANCAL_FACEBOOK_URL "${MYANCAL_FACEBOOK_URL}"
  "^https://([-A-Za-z0-9]+[.])*facebook[.]com/${_url_chars}+$"
  "an https address of a page on facebook.com")
myancal_check_setting(MYANCAL_AD_APP_ID "${MYANCAL_AD_APP_ID}"
  "^ca-app-pub-[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]~[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]$"
  "an app id: ca-app-pub- and 16 digits, then ~ and 10 digits")
foreach(unit MYANCAL_AD_INT_ID MYANCAL_AD_HIGH_INT_ID MYANCAL_AD_BANNER_ID)
  myancal_check_setting(${unit} "${${unit}}"
    "^ca-app-pub-[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]/[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]$"
    "an ad unit: ca-app-pub- and 16 digits, then / and 10 digits")
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in
               ${CMAKE_BINARY_DIR}/generated/app/build_settings.h @ONLY)
