# Checks the form of the build settings; fails naming the setting that is off.
# Included by BuildSettings.cmake, and run alone by the tests: cmake -DNAME=VALUE -P this-file.

# Characters allowed in an address; none that could end the C++ string it becomes.
set(_url_chars "[-A-Za-z0-9._~:/?#@!$&'()*+,;=%]")
set(_query_chars "[-A-Za-z0-9._~:/?@!$'()*+,;=%]")

function(myancal_check_setting name value regex what)
  if(NOT value MATCHES "${regex}")
    message(FATAL_ERROR "Build setting ${name} = '${value}' is not ${what}")
  endif()
endfunction()

myancal_check_setting(MYANCAL_MOREAPP_URL "${MYANCAL_MOREAPP_URL}"
  "^https://[-A-Za-z0-9.]+/store/apps/developer[?](${_url_chars}*&)?id=${_query_chars}+(&${_url_chars}*)?$"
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

