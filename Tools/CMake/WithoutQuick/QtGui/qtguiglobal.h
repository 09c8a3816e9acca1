// Every header of QtGui starts here. A layer without Qt Quick finds this one first, so that any include of the
// module, however indirect, stops the build at the file that brought it in.
#error "This layer is built without Qt Quick, and so without QtGui: include nothing of it"
